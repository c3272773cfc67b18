# The program's version is the project's; its build identifier is VELMORA_BUILD_ID when given (a
# distribution's own), else the checkout's `git describe`, else the version itself (a source tarball
# carries no history). Both reach the program through one generated source file.
set(VELMORA_BUILD_ID "" CACHE STRING "Build identifier shown beside the version (empty: from git)")

set(velmora_build_id "${VELMORA_BUILD_ID}")
if(velmora_build_id STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
    execute_process(COMMAND "${GIT_EXECUTABLE}" describe --tags --always
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE velmora_describe OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE velmora_describe_result ERROR_QUIET)
    if(velmora_describe_result EQUAL 0 AND NOT velmora_describe STREQUAL "")
      set(velmora_build_id "${velmora_describe}")
      # Every move of HEAD (commit, checkout, rebase) is written to its log: configure again then.
      execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute --git-path logs/HEAD
                      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                      OUTPUT_VARIABLE velmora_head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(velmora_head_log AND EXISTS "${velmora_head_log}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${velmora_head_log}")
      endif()
    endif()
  endif()
endif()
if(velmora_build_id STREQUAL "")
  set(velmora_build_id "${PROJECT_VERSION}")
endif()
set(VELMORA_VERSION_TEXT "${PROJECT_VERSION}")
message(STATUS "Velmora ${VELMORA_VERSION_TEXT} (${velmora_build_id})")
# Written into a C++ string literal: a given identifier may hold quotes or backslashes.
string(REPLACE "\\" "\\\\" VELMORA_BUILD_TEXT "${velmora_build_id}")
string(REPLACE "\"" "\\\"" VELMORA_BUILD_TEXT "${VELMORA_BUILD_TEXT}")

set(VELMORA_BUILD_VERSION_SOURCE "${PROJECT_BINARY_DIR}/generated/BuildVersionValues.cpp")
configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildVersionValues.cpp.in" "${VELMORA_BUILD_VERSION_SOURCE}" @ONLY)
