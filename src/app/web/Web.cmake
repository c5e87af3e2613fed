# Links the game for the browser and lays out the site: index.html and its script beside the
# game's spawnfield.js, spawnfield.wasm and spawnfield.data.
set(site_dir ${PROJECT_BINARY_DIR}/site)
set_target_properties(spawnfield PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site_dir} SUFFIX ".js")
target_sources(spawnfield PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/web/PageBridge.cpp)
# The packed files: the voice lines and the font cut to the glyphs the game draws
# (cmake/GameData.cmake), read from /assets in the page's memory.
spawnfield_game_data(spawnfield data_flags)
if(TARGET spawnfield_gl)
  target_compile_definitions(spawnfield_gl PRIVATE SPAWNFIELD_FONT_FILE="/assets/fonts/DejaVuSans.ttf")
endif()
# (The "$" of their names would meet the shell, hence the file.)
file(WRITE ${PROJECT_BINARY_DIR}/sdl2-js-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(spawnfield PRIVATE
  "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=67108864"
  "SHELL:-s ENVIRONMENT=web" "SHELL:-s EXIT_RUNTIME=0" "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','callMain']"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free','_spawnfield_element_rect','_spawnfield_page_visible','_spawnfield_camera_pose','_spawnfield_clock']"
  # SDL2's audio calls two functions of emscripten's JavaScript library that are only linked
  # when something asks for them (emscripten's own SDL2 port does; SDL2 built from source not).
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/sdl2-js-functions.json"
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js"
  ${data_flags})
set_property(TARGET spawnfield APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js)
foreach(page index.html page.js page.css)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/${page} ${site_dir}/${page} COPYONLY)
endforeach()
