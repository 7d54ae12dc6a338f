/*
 * Reduces the number of batches by moving a batch back to join an earlier one of the same state,
 * as long as it passes nothing it overlaps. The picture stays the same because overlapping quads
 * keep their order. MergeBatches first decides the groups using bounding boxes, chaining the
 * source batches of each output batch through head, next and tail, and only then copies the
 * vertices into the new order.
 */
#include "platform/render/draw2d_merge.h"

#include <algorithm>

namespace rt::draw2d::batch {

namespace {

bool SameState(const Batch& a, const Batch& b) {
    return a.kind == b.kind && a.image == b.image && a.program == b.program && a.clip == b.clip &&
           (!a.clip || std::equal(a.clipRect, a.clipRect + 4, b.clipRect));
}

// Edges that only touch share no pixel centre.
bool Overlap(const MergeScratch::Box& a, const MergeScratch::Box& b) {
    // Strict comparisons: boxes spanning 0 to 10 and 10 to 20 do not overlap.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

MergeScratch::Box Bounds(const std::vector<Vertex>& verts, const Batch& b) {
    // Starts inside out, so the first vertex sets all four sides. Clipping is not considered,
    // which can only make the box too large and prevent a merge.
    MergeScratch::Box box{1e30f, 1e30f, -1e30f, -1e30f};
    const size_t end = std::min(verts.size(), size_t(b.firstQuad + b.quadCount) * 4);
    for (size_t v = size_t(b.firstQuad) * 4; v < end; ++v) {
        box.x0 = std::min(box.x0, verts[v].x);
        box.y0 = std::min(box.y0, verts[v].y);
        box.x1 = std::max(box.x1, verts[v].x);
        box.y1 = std::max(box.y1, verts[v].y);
    }
    return box;
}

}  // namespace

void MergeBatches(std::vector<Vertex>& verts, std::vector<Batch>& batches, MergeScratch& s) {
    const int n = int(batches.size());
    if (n < 2) return;
    s.boxes.resize(size_t(n));
    s.next.assign(size_t(n), -1);
    s.head.clear();
    s.tail.clear();
    s.out.clear();
    for (int i = 0; i < n; ++i) {
        const Batch& b = batches[size_t(i)];
        // Empty batches are left out of the result.
        if (!b.quadCount) continue;
        const MergeScratch::Box box = s.boxes[size_t(i)] = Bounds(verts, b);
        // Walk back over the batches drawn so far: the earliest one of the same state that
        // no overlapping batch separates from this one takes it.
        int best = -1, budget = kMergeLookBack;
        for (int j = int(s.out.size()) - 1; j >= 0 && budget > 0; --j) {
            // Tested before the overlap: a batch may join one it overlaps, since its quads are
            // appended after, but may not pass it.
            if (SameState(s.out[size_t(j)], b)) best = j;
            bool blocked = false;
            for (int m = s.head[size_t(j)]; m >= 0 && !blocked; m = s.next[size_t(m)]) {
                blocked = Overlap(s.boxes[size_t(m)], box);
                --budget;
            }
            if (blocked) break;
        }
        if (best >= 0) {
            s.next[size_t(s.tail[size_t(best)])] = i;
            s.tail[size_t(best)] = i;
            s.out[size_t(best)].quadCount += b.quadCount;
        } else {
            s.out.push_back(b);
            s.head.push_back(i);
            s.tail.push_back(i);
        }
    }
    // Nothing was joined or dropped, so the input already stands as it should.
    if (s.out.size() == batches.size()) return;
    // Lay the vertices out in the new order.
    s.verts.clear();
    for (size_t j = 0; j < s.out.size(); ++j) {
        // Groups of 2 + 3 quads and 1 quad start at quads 0 and 5.
        s.out[j].firstQuad = uint32_t(s.verts.size() / 4);
        for (int m = s.head[j]; m >= 0; m = s.next[size_t(m)]) {
            const Batch& b = batches[size_t(m)];
            const auto first = verts.begin() + ptrdiff_t(b.firstQuad) * 4;
            s.verts.insert(s.verts.end(), first, first + ptrdiff_t(b.quadCount) * 4);
        }
    }
    // Swapping leaves the old buffers in the scratch for the next call.
    verts.swap(s.verts);
    batches.swap(s.out);
}

}  // namespace rt::draw2d::batch
