#pragma once
// Fewer draw calls for the interface: a batch moves back to join an earlier batch of the
// same texture, program and clip when nothing drawn in between overlaps it. Pixels see
// the same quads in the same order, so the picture is unchanged; a grid of cards that
// alternate shapes, text and images collapses from a few batches per card to a few in all.
#include <vector>

#include "platform/render/draw2d_batch.h"

namespace rt::draw2d::batch {

// Kept between frames, so that merging allocates nothing once the buffers have grown.
struct MergeScratch {
    struct Box {
        float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;  // per input batch, window pixels
    std::vector<int> next;   // per input batch: the next member of its output batch
    std::vector<int> head, tail;
    std::vector<Batch> out;
    std::vector<Vertex> verts;
};

// Rewrites verts and batches in merged order. A batch looks back at most this many
// boxes for a partner, which bounds the cost on screens of thousands of batches.
inline constexpr int kMergeLookBack = 256;
void MergeBatches(std::vector<Vertex>& verts, std::vector<Batch>& batches, MergeScratch& s);

// The frame being recorded (the renderer calls it before drawing the interface).
void MergeFrameBatches();

}  // namespace rt::draw2d::batch
