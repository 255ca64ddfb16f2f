# The Windows build's run-time files: the DLLs and the fonts go beside the executables, where Windows and the
# game's font lookup look for them, so that everything built runs in place under wine; `cmake --install`
# gathers the game with them into a folder of its own (scripts/windows.sh: build/windows/dist).

# The libraries built for the game, then the compiler's own run-time and Debian's zlib.
file(GLOB runtime_dlls ${ZUDOZ_WINDOWS_DEPS}/bin/*.dll)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
  endif()
  list(APPEND runtime_dlls ${path})
endforeach()

# Debian's fonts-dejavu-core, whole, the serif italic of fonts-dejavu-extra (the letter's), and their licence
# (the two packages share it).
set(font_dir /usr/share/fonts/truetype/dejavu)
set(fonts ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans-Bold.ttf ${font_dir}/DejaVuSansMono.ttf
          ${font_dir}/DejaVuSansMono-Bold.ttf ${font_dir}/DejaVuSerif.ttf ${font_dir}/DejaVuSerif-Bold.ttf
          ${font_dir}/DejaVuSerif-Italic.ttf)
set(font_licence /usr/share/doc/fonts-dejavu-core/copyright)

add_custom_target(windows-runtime ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_dlls} ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fonts} ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font_licence} ${CMAKE_BINARY_DIR}/fonts/LICENSE
  COMMENT "Copying the DLLs and fonts beside the executables")
# Anything that runs a program of ours at build time (the tests' discovery) finds them in place.
add_dependencies(game windows-runtime)

# The game is a windowed program: no console opens with it.
set_target_properties(zudoz PROPERTIES WIN32_EXECUTABLE ON)

install(TARGETS zudoz RUNTIME DESTINATION .)
install(FILES ${runtime_dlls} DESTINATION .)
install(FILES ${fonts} DESTINATION fonts)
install(FILES ${font_licence} DESTINATION fonts RENAME LICENSE)
install(DIRECTORY ${ZUDOZ_WINDOWS_DEPS}/share/licenses/ DESTINATION licenses)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/gcc-runtime)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses/mingw-w64-runtime)
