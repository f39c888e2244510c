# Runs the source-list check (cmake/KvLayers.cmake, kv_check_source_lists)
# on copies of source_lists/, each changed as a user would, and compares the
# outcome of the configure with what each case expects.
#   cmake -DKV_LAYERS_MODULE=<KvLayers.cmake> -DWORK=<scratch folder>
#         -DGENERATOR=<generator> -P check_source_lists.cmake
cmake_minimum_required(VERSION 3.25)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/source_lists)

# Case: <name>|<file to add, or "twice">|<expected text, or "ok">
set(cases
  "all_listed||ok"
  "forgotten_source|core/Forgotten.cpp|lib/core/Forgotten.cpp is listed in no library: add Forgotten.cpp to lib/core/CMakeLists.txt"
  "forgotten_header|app/Forgotten.h|lib/app/Forgotten.h is listed in no library: add Forgotten.h to lib/app/CMakeLists.txt"
  "listed_twice|twice|lib/core/Session.cpp is listed in QuillmarkCore and QuillmarkApp"
  "new_folder|editing/Edit.cpp|lib/editing/Edit.cpp is in a folder without a source list"
  "top_folder|Loose.h|lib/Loose.h sits in lib/ itself")

set(failures)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 change)
  list(GET fields 2 expected)
  set(tree ${WORK}/${name})
  file(REMOVE_RECURSE ${tree})
  file(COPY ${fixture}/ DESTINATION ${tree}/src)
  if(change STREQUAL "twice")
    file(APPEND ${tree}/src/lib/core/CMakeLists.txt "target_sources(QuillmarkApp PRIVATE Session.cpp)\n")
  elseif(change)
    file(WRITE ${tree}/src/lib/${change} "// added\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree}/src -B ${tree}/build -G ${GENERATOR}
                          -DKV_LAYERS_MODULE=${KV_LAYERS_MODULE}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps long messages; compare with the line breaks taken out.
  string(REGEX REPLACE "[ \t]*\n[ \t]*" " " said "${err}")
  if(expected STREQUAL "ok")
    if(NOT rc EQUAL 0)
      list(APPEND failures "${name}: the configure failed:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    list(APPEND failures "${name}: the configure passed, expected: ${expected}")
  else()
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND failures "${name}: expected \"${expected}\" in:\n${err}")
    endif()
  endif()
endforeach()
if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}")
endif()
