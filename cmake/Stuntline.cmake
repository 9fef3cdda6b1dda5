# Shared build settings: warnings, sanitizers and the one-library-per-folder rule.

add_library(stuntline_options INTERFACE)
target_compile_options(stuntline_options INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(stuntline_options INTERFACE STUNTLINE_VERSION="${PROJECT_VERSION}"
                                                       STUNTLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(STUNTLINE_SANITIZE)
  list(JOIN STUNTLINE_SANITIZE "," _sanitizers)
  target_compile_options(stuntline_options INTERFACE -fsanitize=${_sanitizers} -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=all)
  target_link_options(stuntline_options INTERFACE -fsanitize=${_sanitizers})
endif()
# One-shot builds (CI's, from a cold cache) compile each target's sources in batches: the headers and
# the templates they instantiate are compiled once a batch instead of once a file, which halves the
# build. Incremental builds keep one file a unit. A file that cannot share a unit says so with
# SKIP_UNITY_BUILD_INCLUSION.
option(STUNTLINE_UNITY "Compile each target's sources in batches (one-shot builds)" OFF)
if(STUNTLINE_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  # A file's own internal types seen from a coroutine frame count as a header's in a batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(stuntline_options INTERFACE -Wno-subobject-linkage)
  endif()
endif()
# Fuzz builds instrument every project library, so the fuzzers get coverage of the code they drive.
if(STUNTLINE_FUZZ)
  target_compile_options(stuntline_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(stuntline_options INTERFACE -fsanitize=address,undefined)
endif()

# stuntline_library(<name> [DEPENDS <libs>...])
# Builds every source of the calling folder (recursively) into one static library named after it.
# A folder with no sources yet is an interface library, so the link graph is in place from the start.
function(stuntline_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    if(STUNTLINE_FUZZ)
      # clang 14 cannot emit fuzzer coverage for coroutine bodies under ASan ("Cannot represent a
      # difference across sections"): files with coroutines go uninstrumented for coverage.
      foreach(src ${sources})
        file(STRINGS ${src} coroutine REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
        if(coroutine)
          set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
        endif()
      endforeach()
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE stuntline_options)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()
