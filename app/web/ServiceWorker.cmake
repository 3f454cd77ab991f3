# Writes the page's service worker into the page folder from its template (app/web/sw.js): each
# file of the page with its SHA-256, and the build's version, a hash of those and of the template,
# so a page rebuilt with any change installs as a new version and an unchanged one does not.
#
#   cmake -DPAGE=<page folder> -DTEMPLATE=<sw.js> -P ServiceWorker.cmake
set(_files index.html pairhop.js pairhop.wasm pairhop.data manifest.webmanifest icon-192.png
           icon-512.png)
file(SHA256 ${TEMPLATE} _all)
set(_list "")
foreach(_file ${_files})
  file(SHA256 ${PAGE}/${_file} _sha)
  string(APPEND _all " ${_file}=${_sha}")
  string(APPEND _list "\n  '${_file}': '${_sha}',")
endforeach()
string(SHA256 _version "${_all}")
string(SUBSTRING ${_version} 0 16 _version)
file(READ ${TEMPLATE} _text)
string(REPLACE "@PAIRHOP_VERSION@" "${_version}" _text "${_text}")
string(REPLACE " @PAIRHOP_FILES@ " "${_list}\n" _text "${_text}")
file(WRITE ${PAGE}/sw.js "${_text}")
