# quill_module(<name> [DEPS <targets>...])
# One folder = one static library built from every .cpp in it. Headers are reached from the repository root
# ("platform/db/recordset.h").
set(QUILL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
                   -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
# Leftovers each compiler can see besides: macros never used, free functions outside any header or unnamed
# namespace (GCC); unused members of local classes and unused templates (Clang).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QUILL_WARNINGS -Wunused-macros -Wmissing-declarations)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND QUILL_WARNINGS -Wunused-member-function -Wunused-template)
endif()
if(QUILL_WARNINGS_AS_ERRORS)
  list(APPEND QUILL_WARNINGS -Werror)
endif()

function(quill_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QUILL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Windows register themselves by class name through a static object in their own source file; a window that is
# only ever opened by name would be dropped by the linker from a static library. Programs and tests therefore take
# every object of the window libraries they depend on, once, ahead of the ordinary library list.
set(QUILL_WINDOW_LIBRARIES quill_shell quill_members quill_calendar quill_advancement quill_query quill_reports
                           quill_money quill_property quill_transfer quill_updater)

function(quill_dependency_closure out)
  set(seen "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue item)
    if(TARGET ${item} AND NOT item IN_LIST seen)
      list(APPEND seen ${item})
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(quill_link_windows_whole target)
  get_target_property(direct ${target} LINK_LIBRARIES)
  quill_dependency_closure(closure ${direct})
  set(archives "")
  foreach(library IN LISTS closure)
    if(library IN_LIST QUILL_WINDOW_LIBRARIES)
      string(APPEND archives " $<TARGET_FILE:${library}>")
    endif()
  endforeach()
  if(archives)
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive${archives} -Wl,--no-whole-archive")
  endif()
endfunction()

# quill_test(<name> [DEPS <targets>...])
# One test executable per folder of tests/, built from every *_test.cpp in it.
function(quill_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${QUILL_WARNINGS})
  # A window library asked for whole is linked whole by quill_link_windows_whole anyway.
  list(TRANSFORM ARG_DEPS REPLACE "^\\$<LINK_LIBRARY:WHOLE_ARCHIVE,([^>]+)>$" "\\1")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  quill_link_windows_whole(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
