# One INTERFACE target carries the language level, the warnings and the sanitizers;
# every target of the project links it.
add_library(calvessa_options INTERFACE)
target_compile_features(calvessa_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(calvessa_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(CALVESSA_WERROR)
  target_compile_options(calvessa_options INTERFACE -Werror)
  target_compile_definitions(calvessa_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
if(CALVESSA_SANITIZE)
  list(JOIN CALVESSA_SANITIZE "," _san)
  target_compile_options(calvessa_options INTERFACE -fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(calvessa_options INTERFACE -fsanitize=${_san})
endif()
if(CALVESSA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CALVESSA_FUZZ needs clang's libFuzzer: configure with the fuzz preset")
  endif()
  # The core gets the coverage that guides the fuzzer; only the harnesses link its main.
  target_compile_options(calvessa_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(calvessa_options INTERFACE -fsanitize=address,undefined)
endif()

# Every target that uses Qt links this: no silent conversions between 8-bit strings and
# QString or QByteArray, and no narrowing of signal arguments in a connect.
add_library(calvessa_qt_hygiene INTERFACE)
target_compile_definitions(calvessa_qt_hygiene INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
