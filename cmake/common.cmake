# What the desktop and web builds share: the version, the game's source folders and the
# compile options every target takes. Included before project(), so only variables here.
set(POGWARD_VERSION 0.9.0)

# The runtime first, then the game's folders from its base to what puts it together.
set(POGWARD_FOLDERS platform core gameplay level scoring race challenges economy shell publisher
  scenes app)

set(POGWARD_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# Same seed, same game on every machine: no fused multiply-adds where a target has them (the
# tween passes rely on the same sums being rounded the same way on every path).
set(POGWARD_SAME_MATHS -ffp-contract=off)

# The .cpp files under src/FOLDER for each FOLDER given, into OUT.
function(pogward_sources out root)
  set(globs)
  foreach(folder ${ARGN})
    list(APPEND globs ${root}/src/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
  set(${out} ${found} PARENT_SCOPE)
endfunction()
