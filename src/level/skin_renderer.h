#pragma once
// The level code's names for the renderer's mesh drawing: a disc, spike or effect is a mesh
// renderer, and its look a material shared by pointer until a renderer asks for its own copy
// (so recolouring one disc leaves the others alone).
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

using SkinMaterial = rt::Material;
using SkinMaterialPtr = rt::MaterialPtr;
using SkinRenderer = rt::MeshRenderer;
