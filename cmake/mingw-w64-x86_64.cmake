# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix thread model,
# for std::thread), run under Wine: `make test-windows`.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-base.cmake)

# One executable with no DLLs beside it: the C and C++ runtimes and winpthreads
# linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Without Qt for Windows here: the layers below the window and fundolo-cli without
# its printing commands.
set(FUNDOLO_GUI OFF CACHE BOOL "The window, painting and printing (need Qt 6)")

# ctest (and gtest's discovery) start the .exe files through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
