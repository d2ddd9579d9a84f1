# Lays the assets beside the programs, with the font under the name that the game asks for.

find_file(BRACKENFOLD_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED
          DOC "The openly licensed font that the game writes with")

file(GLOB asset_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
set(staged_assets "${PROJECT_BINARY_DIR}/assets")

add_custom_command(
  OUTPUT "${staged_assets}/SEGUIHIS.TTF"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${staged_assets}"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/assets" "${staged_assets}"
  COMMAND ${CMAKE_COMMAND} -E copy "${BRACKENFOLD_FONT}" "${staged_assets}/SEGUIHIS.TTF"
  DEPENDS "${PROJECT_SOURCE_DIR}/assets" ${asset_files} "${BRACKENFOLD_FONT}"
  COMMENT "Copying the assets"
  VERBATIM)
add_custom_target(staged-assets DEPENDS "${staged_assets}/SEGUIHIS.TTF")

install(DIRECTORY "${staged_assets}" DESTINATION "${CMAKE_INSTALL_DATADIR}/brackenfold")
