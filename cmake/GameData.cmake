# The data files the game reads beside its code, made at build time:
# - the font cut to the glyphs the game can draw: DejaVu Sans (fonts-dejavu-core) through
#   pyftsubset (fonttools), Latin-1 from the space on, the range the text renderer
#   bakes (src/app/gl/GlCanvas.cpp); hinting and layout tables dropped, as stb_truetype reads
#   neither. 760 KB become about 16 KB.
# - the voice lines as the Ogg Vorbis files of src/content/assets/voice (their WAV masters stay
#   in the repository only).
set(SPAWNFIELD_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(SPAWNFIELD_GAME_FONT ${PROJECT_BINARY_DIR}/data/fonts/DejaVuSans.ttf)
set(SPAWNFIELD_FONT_UNICODES "U+0020-007E,U+00A0-00FF")
find_program(SPAWNFIELD_PYFTSUBSET pyftsubset)

if(EXISTS ${SPAWNFIELD_FONT_SOURCE} AND SPAWNFIELD_PYFTSUBSET)
  add_custom_command(OUTPUT ${SPAWNFIELD_GAME_FONT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data/fonts
    COMMAND ${SPAWNFIELD_PYFTSUBSET} ${SPAWNFIELD_FONT_SOURCE} --unicodes=${SPAWNFIELD_FONT_UNICODES}
      --no-hinting --layout-features= --drop-tables+=GSUB,GPOS,GDEF,kern,FFTM
      --output-file=${SPAWNFIELD_GAME_FONT}
    DEPENDS ${SPAWNFIELD_FONT_SOURCE} ${PROJECT_SOURCE_DIR}/cmake/GameData.cmake
    COMMENT "Cutting DejaVu Sans to the glyphs the game draws" VERBATIM)
  add_custom_target(spawnfield_game_font DEPENDS ${SPAWNFIELD_GAME_FONT})
  set(SPAWNFIELD_HAS_GAME_FONT ON)
else()
  set(SPAWNFIELD_HAS_GAME_FONT OFF)
  message(WARNING "No ${SPAWNFIELD_FONT_SOURCE} or no pyftsubset: install fonts-dejavu-core and "
                  "fonttools (scripts/setup); the game font's glyph test is skipped")
endif()

# spawnfield_game_data(<target> <flags variable>): the link flags that pack the game's data
# files into the browser build's /assets, and the build order that makes them first.
function(spawnfield_game_data target out)
  if(NOT SPAWNFIELD_HAS_GAME_FONT)
    message(FATAL_ERROR "The browser build packs the cut font: install fonts-dejavu-core and "
                        "fonttools (scripts/setup)")
  endif()
  add_dependencies(${target} spawnfield_game_font)
  set(flags "SHELL:--preload-file ${SPAWNFIELD_GAME_FONT}@/assets/fonts/DejaVuSans.ttf")
  file(GLOB voices CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/content/assets/voice/*.ogg)
  foreach(voice ${voices})
    get_filename_component(name ${voice} NAME)
    list(APPEND flags "SHELL:--preload-file ${voice}@/assets/voice/${name}")
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SPAWNFIELD_GAME_FONT} ${voices})
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
