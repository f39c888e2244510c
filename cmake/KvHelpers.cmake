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

# kv_add_gtest(<name> DIRS <dir>... LIBS <lib>... [FIXTURE <fixture>])
# One test program per folder group, linked with the shared test main.
# FIXTURE names a ctest fixture (FIXTURES_SETUP tests) its tests require.
function(kv_add_gtest name)
  cmake_parse_arguments(ARG "" "FIXTURE" "DIRS;LIBS" ${ARGN})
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
  # The discovery script splits list values into separate arguments, so the
  # fixture comes before the two-element ENVIRONMENT list.
  set(extra_properties)
  if(ARG_FIXTURE)
    set(extra_properties FIXTURES_REQUIRED ${ARG_FIXTURE})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${extra_properties}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               TIMEOUT 300)
endfunction()
