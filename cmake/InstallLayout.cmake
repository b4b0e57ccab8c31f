# Where an installed program finds what ships with it: only relative to its own folder, so that
# an installed or unpacked prefix works wherever it lies and no program holds a path of the tree
# it was built in (PREFIX/bin/trinca → PREFIX/share/trinca/…, PREFIX/lib/trinca/libtrinca_pdf.so).
include(GNUInstallDirs)

set(TRINCA_SHIPPED_DIR ${CMAKE_INSTALL_DATADIR}/trinca)
set(TRINCA_PDF_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/trinca)
file(RELATIVE_PATH TRINCA_SHIPPED_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${TRINCA_SHIPPED_DIR})
file(RELATIVE_PATH TRINCA_PDF_MODULE_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${TRINCA_PDF_MODULE_DIR})

# The build tree holds the shipped files and the PDF module where the prefix holds them
# (build/share/trinca, build/lib/trinca). A program built in another folder reaches them by the
# same relative path as an installed one through links the build tree alone has: for
# build/src/gui/trinca, build/src/share/trinca → ../../share/trinca.
function(trinca_build_tree_layout target)
  get_target_property(folder ${target} BINARY_DIR)
  foreach(pair "${TRINCA_SHIPPED_FROM_BINDIR}|${TRINCA_SHIPPED_DIR}"
               "${TRINCA_PDF_MODULE_FROM_BINDIR}|${TRINCA_PDF_MODULE_DIR}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 from_program)
    list(GET pair 1 in_prefix)
    cmake_path(ABSOLUTE_PATH from_program BASE_DIRECTORY ${folder} NORMALIZE
      OUTPUT_VARIABLE link)
    set(actual ${CMAKE_BINARY_DIR}/${in_prefix})
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${link}" NORMALIZE inside)
    if(link STREQUAL actual OR NOT inside OR EXISTS ${link} OR IS_SYMLINK ${link})
      continue()
    endif()
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(RELATIVE_PATH to ${parent} ${actual})
    file(CREATE_LINK ${to} ${link} SYMBOLIC)
  endforeach()
endfunction()
