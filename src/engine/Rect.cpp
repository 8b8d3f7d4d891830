/*
 * Binds the data keys of a rectangle to its four float members.
 */
#include "engine/Rect.h"

#include "engine/ClassInfo.h"

namespace engine {

void RecordTraits<Rect>::describe(RecordBuilder<Rect>& r) {
    r.field("x", &Rect::x).field("y", &Rect::y).field("width", &Rect::width).field("height", &Rect::height);
}

} // namespace engine
