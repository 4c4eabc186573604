# Writes a C++ source that holds files as byte arrays, for the web page's built-in files.
#   cmake -DMANIFEST=FILE -DOUT=FILE.cpp -P embed_page.cmake
# Each line of the manifest: the request path, the content type (of UTF-8 text) and the
# file, separated
# by "|".
file(STRINGS ${MANIFEST} entries)
set(body "// Made by cmake/embed_page.cmake from the page's files; do not edit.\n#include \"web/page_assets.h\"\n\nnamespace calvessa::web {\nnamespace {\n")
set(table "")
set(n 0)
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 url)
  list(GET parts 1 type)
  list(GET parts 2 path)
  file(READ ${path} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "constexpr char kFile${n}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${url}\", \"${type}; charset=utf-8\", {kFile${n}, ${size}}},\n")
  math(EXPR n "${n} + 1")
endforeach()
string(APPEND body "constexpr PageAsset kAssets[] = {\n${table}};\n}  // namespace\n\n")
string(APPEND body "std::span<const PageAsset> PageAssets() { return kAssets; }\n\n}  // namespace calvessa::web\n")
file(WRITE ${OUT}.new "${body}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
