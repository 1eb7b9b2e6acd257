# hv_motif: libXm and its headers for the libraries built on Motif.
# Motif's vendor shell must take the place of Xt's, so libXm comes first
# among the libraries of every program that links one of them: CMake may
# otherwise put libXt ahead of it, and the linker drops libraries not yet
# used where --as-needed is its default (builds without the sanitizers).
if(NOT TARGET hv_motif)
  find_package(Motif REQUIRED)
  add_library(hv_motif INTERFACE IMPORTED GLOBAL)
  target_link_libraries(hv_motif INTERFACE ${MOTIF_LIBRARIES})
  target_include_directories(hv_motif INTERFACE ${MOTIF_INCLUDE_DIR})
  target_link_options(hv_motif BEFORE INTERFACE
    "LINKER:--push-state,--no-as-needed" ${MOTIF_LIBRARIES} "LINKER:--pop-state")
endif()
