# Helpers that keep the main program's two libraries apart: the window-free
# QuillmarkCore and the widgets library QuillmarkApp on top of it.

# kv_forbid_qt_modules(<target> MODULES <QtModule>... REASON <text>)
# Makes every header of the modules (QtWidgets, QtPrintSupport...) fail to
# compile in target's own sources, however it is reached: <QDialog>,
# <QtWidgets/QDialog> and <qdialog.h> alike, directly or through another
# header. The target must not link the modules either; this also catches the
# spelling <QtWidgets/...>, which Qt's top include folder would otherwise
# resolve for any target linking Qt6::Core.
function(kv_forbid_qt_modules target)
  cmake_parse_arguments(ARG "" "REASON" "MODULES" ${ARGN})
  set(guard_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_forbidden_headers)
  file(REMOVE_RECURSE ${guard_dir})
  # Headers of the modules the target may use win over a stub of the same
  # name (Qt 6's QtWidgets/QAction forwards to QtGui's).
  set(allowed_names)
  foreach(module Core Gui Sql Network Svg DBus)
    if("Qt${module}" IN_LIST ARG_MODULES)
      continue()
    endif()
    if(TARGET Qt6::${module})
      get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
      foreach(dir IN LISTS dirs)
        if(dir MATCHES "/Qt${module}$" AND IS_DIRECTORY ${dir})
          file(GLOB names RELATIVE ${dir} ${dir}/*)
          list(APPEND allowed_names ${names})
        endif()
      endforeach()
    endif()
  endforeach()
  foreach(module IN LISTS ARG_MODULES)
    string(REGEX REPLACE "^Qt" "" short ${module})
    if(NOT TARGET Qt6::${short})
      find_package(Qt6 REQUIRED COMPONENTS ${short})
    endif()
    get_target_property(dirs Qt6::${short} INTERFACE_INCLUDE_DIRECTORIES)
    set(module_dir)
    foreach(dir IN LISTS dirs)
      if(dir MATCHES "/${module}$" AND IS_DIRECTORY ${dir})
        set(module_dir ${dir})
      endif()
    endforeach()
    if(NOT module_dir)
      message(FATAL_ERROR "kv_forbid_qt_modules: the include folder of ${module} is not found.")
    endif()
    file(GLOB headers LIST_DIRECTORIES false RELATIVE ${module_dir} ${module_dir}/*)
    foreach(header IN LISTS headers)
      set(body "#error \"${module}/${header} is a ${module} header: ${ARG_REASON}\"\n")
      file(WRITE ${guard_dir}/${module}/${header} "${body}")
      # The module's own header (QtWidgets) names the folder above.
      if(NOT header IN_LIST allowed_names AND NOT header IN_LIST ARG_MODULES)
        file(WRITE ${guard_dir}/${header} "${body}")
      endif()
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${guard_dir})
endfunction()

# kv_check_source_lists(<root> TARGETS <target>... FOLDERS <folder>...
#                       [EXCLUDE <file>...])
# Every .cpp and .h below root (but the EXCLUDE files, relative to root) must
# be listed in exactly one of the targets; FOLDERS are the folders below root
# that have a CMakeLists.txt of their own. A file in no target or in several
# stops the configure with a message naming the file and what to do.
function(kv_check_source_lists root)
  cmake_parse_arguments(ARG "" "" "TARGETS;FOLDERS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false
       RELATIVE ${root} ${root}/*.cpp ${root}/*.h)
  # Where each target's files are listed: target -> absolute paths.
  foreach(target IN LISTS ARG_TARGETS)
    get_target_property(sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    set(listed_${target})
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE ${source})
        set(source ${target_dir}/${source})
      endif()
      cmake_path(NORMAL_PATH source)
      list(APPEND listed_${target} ${source})
    endforeach()
  endforeach()
  string(JOIN " or " target_names ${ARG_TARGETS})
  set(problems)
  foreach(file IN LISTS files)
    if(file IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    set(path ${root}/${file})
    cmake_path(NORMAL_PATH path)
    set(in)
    foreach(target IN LISTS ARG_TARGETS)
      if(path IN_LIST listed_${target})
        list(APPEND in ${target})
      endif()
    endforeach()
    get_filename_component(folder ${file} DIRECTORY)
    get_filename_component(name ${file} NAME)
    get_filename_component(root_name ${root} NAME)
    set(shown ${root_name}/${file})
    list(LENGTH in count)
    if(count EQUAL 0)
      if(folder STREQUAL "")
        string(APPEND problems "\n  ${shown} sits in ${root_name}/ itself: move it into the "
          "folder of the part it belongs to and list it in that folder's CMakeLists.txt.")
      elseif(NOT folder IN_LIST ARG_FOLDERS)
        string(APPEND problems "\n  ${shown} is in a folder without a source list: give "
          "${root_name}/${folder} a CMakeLists.txt that lists its files with "
          "target_sources(<library> PRIVATE ...) and add the folder to the list of folders in "
          "${root_name}/CMakeLists.txt.")
      else()
        string(APPEND problems "\n  ${shown} is listed in no library: add ${name} to "
          "${root_name}/${folder}/CMakeLists.txt, under target_sources(QuillmarkCore PRIVATE ...) "
          "when neither it nor a header it includes needs QtWidgets or QtPrintSupport, "
          "else under target_sources(QuillmarkApp PRIVATE ...).")
      endif()
    elseif(count GREATER 1)
      string(JOIN " and " both ${in})
      string(APPEND problems "\n  ${shown} is listed in ${both}: keep it in one of them "
        "(${root_name}/${folder}/CMakeLists.txt).")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Every .cpp and .h file under ${root_name}/ belongs to exactly one of "
      "${target_names}:${problems}")
  endif()
endfunction()
