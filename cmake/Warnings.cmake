# Every target is built with these warnings, and the tree builds without one. CI makes them errors
# (VAULTER_WERROR=ON, through .ci/run); a player's build leaves it off, so that a newer compiler's
# new warning does not stop the game from building.
option(VAULTER_WERROR "Treat compiler warnings as errors (CI)" OFF)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(VAULTER_WERROR)
  add_compile_options(-Werror)
endif()
