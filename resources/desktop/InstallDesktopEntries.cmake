# Run by `cmake --install`: writes the desktop entries with the installed
# program's full path in Exec, so that they work whatever the prefix and
# whether or not its bin/ folder is on the PATH. KV_DESKTOP_SOURCE names the
# folder of the *.desktop.in files.
set(KV_INSTALLED_PROGRAM "${CMAKE_INSTALL_PREFIX}/bin/Quillmark5")
# Exec quotes the path; these characters would need escapes of their own.
if(KV_INSTALLED_PROGRAM MATCHES "[\"`$\\\\]")
  message(FATAL_ERROR "The install prefix ${CMAKE_INSTALL_PREFIX} holds a character that desktop entries cannot take")
endif()
set(QUILLMARK5_EXEC "\"${KV_INSTALLED_PROGRAM}\"")
foreach(entry Quillmark5 Quillmark5-print)
  set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${entry}.desktop")
  message(STATUS "Installing: ${target}")
  configure_file("${KV_DESKTOP_SOURCE}/${entry}.desktop.in" "${target}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
endforeach()
