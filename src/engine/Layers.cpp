/*
 * Keeps one process-wide table of layer names and turns lists of names into bit masks. The table
 * is built with the default names on first use and can be changed later; a mask holds only bits,
 * so renaming a layer does not alter masks already made.
 */
#include "engine/Layers.h"

namespace engine {

Layers& Layers::table() {
    static Layers layers;
    return layers;
}

Layers::Layers() { reset(); }

void Layers::reset() {
    // Clearing first drops names given through setName; slots without a default stay empty.
    names_ = {};
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

std::optional<int> Layers::find(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < count; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return std::nullopt;
}

std::string_view Layers::name(int layer) const {
    if (layer < 0 || layer >= count) return {};
    return names_[static_cast<std::size_t>(layer)];
}

void Layers::setName(int layer, std::string name) {
    if (layer < 0 || layer >= count) return;
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

LayerMask Layers::mask(const std::vector<std::string>& names, std::vector<std::string>* unknown) const {
    LayerMask m;
    for (const auto& n : names) {
        // "Default" and "Water" give 1 | 16 = 17. The unsigned 1u keeps the shift valid for layer
        // 31.
        if (auto l = find(n)) m.bits |= 1u << *l;
        else if (unknown) unknown->push_back(n);
    }
    return m;
}

} // namespace engine
