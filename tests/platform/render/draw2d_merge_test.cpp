/*
 * Checks that merging batches lowers their number without changing what ends up on top of what.
 * Frame records quads into vertices and batches, starting a batch whenever the state changes. The
 * larger tests merge a copy of a frame and compare, at a grid of sample points, the list of quads
 * covering each point before and after. Each quad carries its number in its vertices, so it can
 * still be recognised once merging has moved it.
 */
#include "platform/render/draw2d_merge.h"

#include <gtest/gtest.h>

#include <random>

namespace rt::draw2d::batch {
namespace {

struct Frame {
    std::vector<Vertex> verts;
    std::vector<Batch> batches;

    // One quad, numbered by its order of drawing (kept in u so that it can be followed).
    void Quad(float x, float y, float w, float h, uint8_t program, TextureId image = 0) {
        // An image decides the kind first; without one, program 2 reads the atlas and the others
        // use plain white.
        const TexKind kind = image          ? TexKind::Image
                             : program == 2 ? TexKind::Atlas
                                            : TexKind::White;
        // Only the last batch can grow, so the quads of a batch lie next to each other in verts
        // and firstQuad with quadCount describes them fully.
        if (batches.empty() || batches.back().program != program || batches.back().image != image) {
            Batch b;
            b.firstQuad = uint32_t(verts.size() / 4);
            b.kind = kind;
            b.image = image;
            b.program = program;
            batches.push_back(b);
        }
        // Taken before the four vertices are pushed, so the first quad is number 0.
        const float id = float(verts.size() / 4);
        // The corners go round the quad, which puts the smallest x and y in vertex 0 and the
        // largest in vertex 2; Cover relies on that.
        const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
        for (int i = 0; i < 4; ++i) {
            Vertex v{};
            v.x = xs[i];
            v.y = ys[i];
            v.u = id;
            verts.push_back(v);
        }
        batches.back().quadCount++;
    }

    // The quads that cover a point, in the order they are drawn.
    std::vector<int> Cover(float px, float py) const {
        std::vector<int> ids;
        for (const Batch& b : batches)
            for (uint32_t q = b.firstQuad; q < b.firstQuad + b.quadCount; ++q) {
                const Vertex& v0 = verts[q * 4];
                const Vertex& v2 = verts[q * 4 + 2];
                // Strict comparisons leave the edges out, so two quads that merely touch never
                // cover the same point.
                if (px > v0.x && px < v2.x && py > v0.y && py < v2.y) ids.push_back(int(v0.u));
            }
        return ids;
    }
};

TEST(BatchMerge, AGridOfCardsDrawsInOneBatchPerState) {
    Frame f;
    for (int i = 0; i < 16; ++i) {
        const float x = float(i % 4) * 120, y = float(i / 4) * 160;
        f.Quad(x, y, 110, 150, 1);             // card
        f.Quad(x + 10, y + 10, 90, 90, 1);     // plate
        f.Quad(x + 5, y + 5, 100, 100, 0, 7);  // preview, from one atlas
        f.Quad(x, y, 110, 150, 1);             // veil
        f.Quad(x + 40, y + 40, 30, 30, 2);     // lock glyph
        f.Quad(x + 20, y + 120, 70, 20, 1);    // price tag
        f.Quad(x + 25, y + 122, 60, 16, 2);    // price
    }
    // Seven quads make six batches per card, because card and plate follow each other with the
    // same state. The price ends each card with program 2, so the next card can't join on: 16 * 6
    // = 96.
    ASSERT_EQ(f.batches.size(), 16u * 6);
    Frame merged = f;
    MergeScratch scratch;
    MergeBatches(merged.verts, merged.batches, scratch);
    EXPECT_LE(merged.batches.size(), 6u);
    EXPECT_EQ(merged.verts.size(), f.verts.size());
    for (float px = 1; px < 480; px += 7)
        for (float py = 1; py < 640; py += 7) ASSERT_EQ(merged.Cover(px, py), f.Cover(px, py));
}

TEST(BatchMerge, OverlapsKeepTheirOrderAndClipsStaySeparate) {
    Frame f;
    f.Quad(0, 0, 100, 100, 1);
    f.Quad(50, 50, 100, 100, 2);  // over the first
    f.Quad(90, 90, 100, 100, 1);  // over the text: cannot join the first batch
    MergeScratch scratch;
    MergeBatches(f.verts, f.batches, scratch);
    EXPECT_EQ(f.batches.size(), 3u);

    Frame c;
    c.Quad(0, 0, 10, 10, 1);
    c.Quad(20, 0, 10, 10, 2);
    c.Quad(40, 0, 10, 10, 1);
    c.batches[2].clip = true;  // same program, another clip
    // This quad overlaps neither of the others, so the clip alone must keep it from joining the
    // first batch.
    c.batches[2].clipRect[2] = c.batches[2].clipRect[3] = 50;
    MergeBatches(c.verts, c.batches, scratch);
    EXPECT_EQ(c.batches.size(), 3u);
    // Quads that only touch may be reordered: they share no pixel.
    Frame t;
    t.Quad(0, 0, 10, 10, 1);
    t.Quad(10, 0, 10, 10, 2);
    t.Quad(20, 0, 10, 10, 1);
    MergeBatches(t.verts, t.batches, scratch);
    // The third quad moves ahead of the second to join the first, leaving one batch for each
    // program.
    EXPECT_EQ(t.batches.size(), 2u);
}

TEST(BatchMerge, RandomScenesDrawEveryPointInTheSameOrder) {
    // A fixed seed makes a failing scene come up again on the next run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(0, 300), size(2, 80);
    std::uniform_int_distribution<int> program(0, 2), image(0, 2);
    // One scratch serves all scenes, so whatever a merge leaves in it must not affect the next.
    MergeScratch scratch;
    for (int scene = 0; scene < 40; ++scene) {
        Frame f;
        for (int q = 0; q < 120; ++q) {
            const int p = program(rng);
            // Images are numbered from 1 because 0 means none; both ends of the integer ranges can
            // occur, giving images 1 to 3.
            f.Quad(pos(rng), pos(rng), size(rng), size(rng), uint8_t(p),
                   p == 0 ? TextureId(image(rng) + 1) : 0);
        }
        Frame merged = f;
        MergeBatches(merged.verts, merged.batches, scratch);
        EXPECT_LE(merged.batches.size(), f.batches.size());
        // Positions reach 300 and sizes 80, so sampling up to 380 covers the furthest quad.
        for (float px = 0.5f; px < 380; px += 9)
            for (float py = 0.5f; py < 380; py += 9)
                ASSERT_EQ(merged.Cover(px, py), f.Cover(px, py)) << "scene " << scene;
    }
}

}  // namespace
}  // namespace rt::draw2d::batch
