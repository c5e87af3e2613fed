# The browser build: emscripten's toolchain, with SDL2, Bullet, Recast/Detour and the header-only
# libraries found in the prefix that scripts/setup-web builds (build/web-deps/prefix).
set(SPAWNFIELD_WEB_PREFIX "$ENV{SPAWNFIELD_WEB_PREFIX}" CACHE PATH
    "Libraries built with emscripten by scripts/setup-web")
if(NOT SPAWNFIELD_WEB_PREFIX)
  set(SPAWNFIELD_WEB_PREFIX ${PROJECT_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "" FORCE)
endif()
if(NOT EXISTS ${SPAWNFIELD_WEB_PREFIX}/.built-libsdl2)
  message(FATAL_ERROR "No web libraries in ${SPAWNFIELD_WEB_PREFIX}: run scripts/setup-web (make web does)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${SPAWNFIELD_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${SPAWNFIELD_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${SPAWNFIELD_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# libc++ 13 has coroutines only in std::experimental; the portable header names them in std.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The code reports bad files and failed threads by exceptions; they must be catchable. They stay
# emulated through JavaScript (-fexceptions) rather than native wasm exceptions
# (-fwasm-exceptions): native ones are faster but need Safari 15.2 / Chrome 95 or later, and the
# game is for phones, many of which run older browsers. What the emulation costs, calls out of
# wasm around every call that may throw, link-time optimisation wins back: it inlines the small
# helpers across files, so far fewer calls are left that need the trampoline.
option(SPAWNFIELD_WEB_LTO "Link the browser build with link-time optimisation" ON)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
if(SPAWNFIELD_WEB_LTO)
  add_compile_options(-flto)
  add_link_options(-flto)
endif()
