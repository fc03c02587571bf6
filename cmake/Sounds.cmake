# Turns the recipes and scores under content/audio into Ogg files under audio/ in the build folder.
set(BOBOLULU_SOUND_CACHE ${CMAKE_BINARY_DIR}/sound-cache CACHE PATH "Keeps rendered sounds; builds may share it")
find_file(BOBOLULU_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
foreach(program sox abc2midi fluidsynth oggenc)
  find_program(BOBOLULU_${program} ${program} REQUIRED)
endforeach()

file(GLOB SOUND_TOOL_SOURCES CONFIGURE_DEPENDS tools/sounds/*)
add_executable(bobolulu-sounds ${SOUND_TOOL_SOURCES})

# The tool's own source goes into the cache keys too, so that changing it renders everything anew.
file(GLOB SOUND_SOURCES CONFIGURE_DEPENDS content/audio/effects/*.sox content/audio/scores/*.abc)
file(CONFIGURE OUTPUT sound-sources.txt CONTENT "${SOUND_SOURCES}")  # Changes when a file is removed.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/audio/index.txt
  COMMAND bobolulu-sounds ${CMAKE_SOURCE_DIR}/content/audio ${CMAKE_BINARY_DIR}/audio ${BOBOLULU_SOUND_CACHE}
          ${BOBOLULU_SOUND_FONT} ${SOUND_TOOL_SOURCES}
  DEPENDS bobolulu-sounds ${SOUND_SOURCES} ${CMAKE_BINARY_DIR}/sound-sources.txt
  COMMENT "Rendering sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${CMAKE_BINARY_DIR}/audio/index.txt)
