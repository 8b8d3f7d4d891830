#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class Engine;
class Scene;
class SceneObject;
} // namespace engine

namespace engine::render {

class Camera;
class Drawable;

// The cameras and drawables of the live scenes, kept as they come and go, so a frame finds
// them without asking every component what it is. Each frame's lists are in scene order.
class DrawList {
public:
    // One drawable to draw this frame and what it sorts by.
    struct Entry {
        Drawable* drawable;
        float z;           // world depth of its object
        int order;         // its drawOrder()
        std::size_t index; // place in scene order among this frame's drawables
    };
    // What one frame draws, in scene order.
    struct Frame {
        std::vector<Camera*> cameras;
        std::vector<Entry> world;  // drawn through each camera
        std::vector<Entry> screen; // the user interface, over everything
    };

    // A component joined (true) or left (false) a live scene; anything but cameras and
    // drawables is ignored.
    void track(Component& component, bool joined);
    // Refills `frame` with the cameras and drawables enabled on active objects of `engine`'s
    // active scene, then its persistent one, in scene order.
    void collect(Engine& engine, Frame& frame) const;
    // Cameras and drawables kept, active or not.
    std::size_t size() const { return count_; }

private:
    struct Kept {
        Component* component;
        Drawable* drawable; // exactly one of these two is set
        Camera* camera;
    };
    void visit(const Scene& scene, Frame& frame) const;
    void visit(const SceneObject& object, Frame& frame) const;

    std::unordered_map<const SceneObject*, std::vector<Kept>> byObject_;
    std::size_t count_ = 0;
};

} // namespace engine::render
