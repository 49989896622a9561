# The fuzz targets' build: every folder's code is compiled with coverage for
# libFuzzer and with the address and undefined-behaviour checkers, so that a
# write outside a buffer or an image stops the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang: configure with CC=clang CXX=clang++")
endif()
# -O1 keeps the runs fast; the assertions stay.
add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
