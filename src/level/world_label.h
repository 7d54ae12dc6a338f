#pragma once
// A text shown in the world (the bonus letter over a disc): a world text mesh.
#include "platform/render/text_mesh.h"

using WorldLabel = rt::TextMesh;
