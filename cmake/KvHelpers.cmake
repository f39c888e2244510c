# Shared build helpers.
#
# Sources are collected per folder with CONFIGURE_DEPENDS globs, so adding a
# file to a folder needs no edit of a CMakeLists.txt.

# kv_collect_sources(<out-var> <dir>...) - every .cpp/.h below the folders.
function(kv_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# kv_bind_own_functions(<shared-library>)
# Calls, function pointers and virtual-table slots inside the library bind
# to its own functions when it is linked (-Bsymbolic-functions, as Qt's
# libraries do), instead of by a symbol lookup at every start: a print-mode
# start looks up some 1,500 fewer symbols. Nothing outside the library can
# replace one of its functions then; data (virtual tables, type
# information, statics of inline functions) keeps the ordinary binding, so
# every program and library still shares one copy of each.
function(kv_bind_own_functions target)
  target_link_options(${target} PRIVATE "LINKER:-Bsymbolic-functions")
endfunction()

# kv_library_sonames(<target> NAMES <name>... FILES <library-file>...): for
# each name, KV_SONAME_<NAME>="<soname>" on target's interface, read from
# the file lib<name>.so among the files (mdbsql ->
# KV_SONAME_MDBSQL="libmdbsql.so.3"), for a library opened on first use by
# its soname (platform/LazyLibrary.h).
function(kv_library_sonames target)
  cmake_parse_arguments(ARG "" "" "NAMES;FILES" ${ARGN})
  foreach(name IN LISTS ARG_NAMES)
    set(found)
    foreach(file IN LISTS ARG_FILES)
      get_filename_component(file_name ${file} NAME)
      if(file_name STREQUAL "lib${name}.so")
        set(found ${file})
        break()
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "lib${name}.so is not among the libraries found (${ARG_FILES}).")
    endif()
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${found} OUTPUT_VARIABLE dump RESULT_VARIABLE rc ERROR_QUIET)
    if(NOT rc EQUAL 0 OR NOT dump MATCHES "SONAME[ \t]+([^ \t\r\n]+)")
      message(FATAL_ERROR "The soname of ${found} cannot be read (${CMAKE_OBJDUMP} -p).")
    endif()
    string(TOUPPER ${name} macro)
    target_compile_definitions(${target} INTERFACE KV_SONAME_${macro}="${CMAKE_MATCH_1}")
  endforeach()
endfunction()

# kv_add_gtest(<name> DIRS <dir>... LIBS <lib>... [FIXTURE <fixture>]
#              [TIMEOUT <seconds>])
# One test program per folder group, linked with the shared test main.
# FIXTURE names a ctest fixture (FIXTURES_SETUP tests) its tests require.
# TIMEOUT, half an hour unless given, only ends a test that hangs: it lies
# far above what a test takes on a machine whose every core is busy.
function(kv_add_gtest name)
  cmake_parse_arguments(ARG "" "FIXTURE;TIMEOUT" "DIRS;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 1800)
  endif()
  set(files)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  # Test files keep their own small helpers (ErrorOf, Make, Fixture...) under
  # the same names. A file whose body sits in `namespace KV_UNITY_ID {`
  # (tools/unity_wrap_tests.py) gets a namespace of its own and joins the
  # unity batches; any other file is compiled on its own.
  if(CMAKE_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD_UNIQUE_ID KV_UNITY_ID)
    foreach(f IN LISTS files)
      if(f MATCHES "\\.cpp$")
        file(READ ${f} body)
        string(FIND "${body}" "namespace KV_UNITY_ID {" at)
        if(at EQUAL -1)
          set_source_files_properties(${f} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  else()
    target_compile_definitions(${name} PRIVATE KV_UNITY_ID=kv_test_file)
  endif()
  target_link_libraries(${name} PRIVATE kv_test_main ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM kv_test_main)
  # The main program's tests read the help pages and the layout catalogue
  # from the build folder, as the program does: build them first.
  if("QuillmarkApp" IN_LIST ARG_LIBS OR "QuillmarkCore" IN_LIST ARG_LIBS)
    add_dependencies(${name} quillmark_help quillmark_layouts)
  endif()
  # The discovery script splits list values into separate arguments, so the
  # fixture comes before the two-element ENVIRONMENT list.
  set(extra_properties)
  if(ARG_FIXTURE)
    set(extra_properties FIXTURES_REQUIRED ${ARG_FIXTURE})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 600
    PROPERTIES ${extra_properties}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               TIMEOUT ${ARG_TIMEOUT})
endfunction()

# kv_add_translations(<target> <resource-name> GLOB <pattern> PREFIX <prefix>
#                     FOLDER <build-subfolder> [IDBASED] [UNCOMPRESSED <name>...])
# Compiles every Qt Linguist file the pattern finds into a .qm at build time
# (id-based with IDBASED) and links them into target as the resource folder
# PREFIX. A malformed file stops the build with lrelease's message, which
# names the file and the line. The tables named in UNCOMPRESSED (file names
# without the extension) are stored as they are, so that the table every
# start reads is used in place instead of being unpacked into memory; the
# others are compressed.
function(kv_add_translations target resource)
  cmake_parse_arguments(ARG "IDBASED" "GLOB;PREFIX;FOLDER" "UNCOMPRESSED" ${ARGN})
  find_program(KV_LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED)
  file(GLOB ts_files CONFIGURE_DEPENDS ${ARG_GLOB})
  set(mode)
  if(ARG_IDBASED)
    set(mode -idbased)
  endif()
  set(qm_files)
  set(plain_files)
  foreach(ts IN LISTS ts_files)
    get_filename_component(base ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FOLDER}/${base}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${KV_LRELEASE} ${mode} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling ${ARG_FOLDER}/${base}.ts for ${target}"
      VERBATIM)
    if(base IN_LIST ARG_UNCOMPRESSED)
      list(APPEND plain_files ${qm})
    else()
      list(APPEND qm_files ${qm})
    endif()
  endforeach()
  qt_add_resources(${target} ${resource}
    PREFIX ${ARG_PREFIX}
    BASE ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FOLDER}
    FILES ${qm_files})
  if(plain_files)
    qt_add_resources(${target} ${resource}_plain
      PREFIX ${ARG_PREFIX}
      BASE ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FOLDER}
      OPTIONS --no-compress
      FILES ${plain_files})
  endif()
endfunction()
