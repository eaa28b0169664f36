# The Debian packages behind these are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)

find_library(CPPREST_LIBRARY cpprest REQUIRED)
add_library(cpprest INTERFACE)
# Its HTTP headers bring in the TLS library's.
target_link_libraries(cpprest INTERFACE ${CPPREST_LIBRARY} OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(cpprest INTERFACE _TURN_OFF_PLATFORM_STRING)
if(QUORVANE_SANITIZE)
  # The library's stream buffers are made inside it, whose type information the checker cannot match with the
  # copies that its headers compile into ours: every call through them would be reported as a wrong type.
  target_compile_options(cpprest INTERFACE -fno-sanitize=vptr)
endif()
