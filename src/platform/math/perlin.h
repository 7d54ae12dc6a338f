#pragma once
// Two-dimensional gradient (Perlin) noise in [0, 1]: smooth, repeatable, 0.5 on every integer
// lattice point.
namespace rt {

float PerlinNoise(float x, float y);

}  // namespace rt
