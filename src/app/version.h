#pragma once
// The game's version, set once in CMakeLists.txt (project VERSION).
const char* Version();
