# nlohmann-json and GoogleTest as installed packages (Debian, MSYS2) or, where the
# compiler's own tree has none (the cross build for Windows, Qt's MinGW), from
# folders of their sources: nlohmann-json's headers, copied into the build so that
# no other header of the build machine is on the include path, and GoogleTest
# compiled from its sources with this build's compiler.
set(FUNDOLO_NLOHMANN_INCLUDE /usr/include CACHE PATH "The folder holding nlohmann/json.hpp")
set(FUNDOLO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian googletest)")

find_package(nlohmann_json 3 QUIET)
if(NOT nlohmann_json_FOUND)
  if(NOT EXISTS ${FUNDOLO_NLOHMANN_INCLUDE}/nlohmann/json.hpp)
    message(FATAL_ERROR "no nlohmann/json.hpp in FUNDOLO_NLOHMANN_INCLUDE (${FUNDOLO_NLOHMANN_INCLUDE})")
  endif()
  set(_json_copy ${CMAKE_BINARY_DIR}/third-party/include)
  file(COPY ${FUNDOLO_NLOHMANN_INCLUDE}/nlohmann DESTINATION ${_json_copy})
  add_library(nlohmann_json INTERFACE)
  target_include_directories(nlohmann_json SYSTEM INTERFACE ${_json_copy})
  add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
endif()

find_package(GTest QUIET)
if(NOT GTest_FOUND)
  if(NOT EXISTS ${FUNDOLO_GTEST_SOURCE}/googletest/CMakeLists.txt)
    message(FATAL_ERROR "no GoogleTest sources in FUNDOLO_GTEST_SOURCE (${FUNDOLO_GTEST_SOURCE})")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${FUNDOLO_GTEST_SOURCE}/googletest ${CMAKE_BINARY_DIR}/third-party/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
