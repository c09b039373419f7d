# Install step: makes <bindir>/quorveldraw a relative symbolic link to the
# program in its own folder, so the whole tree can move (DESTDIR, packages).
#
# In: QD_LINK_DIR and QD_LINK_TARGET, each either absolute or relative to
# CMAKE_INSTALL_PREFIX (GNUInstallDirs allows both), and DESTDIR from the
# environment.
foreach(var QD_LINK_DIR QD_LINK_TARGET)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "InstallLink.cmake: ${var} is not set")
  endif()
  cmake_path(ABSOLUTE_PATH ${var} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
             OUTPUT_VARIABLE full_${var})
endforeach()
cmake_path(GET full_QD_LINK_TARGET PARENT_PATH target_dir)
cmake_path(GET full_QD_LINK_TARGET FILENAME target_name)
file(RELATIVE_PATH relative_dir "${full_QD_LINK_DIR}" "${target_dir}")
if(relative_dir STREQUAL "")
  set(relative_target "${target_name}")
else()
  set(relative_target "${relative_dir}/${target_name}")
endif()

set(link "$ENV{DESTDIR}${full_QD_LINK_DIR}/${target_name}")
message(STATUS "Installing: ${link} -> ${relative_target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${full_QD_LINK_DIR}")
file(CREATE_LINK "${relative_target}" "${link}" SYMBOLIC)
# Listed in install_manifest.txt with the other files, for uninstalling.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
