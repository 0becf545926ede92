# Flags every target of ours links through the INTERFACE target project_options.
add_library(project_options INTERFACE)

target_compile_options(project_options INTERFACE
  -Wall             # the common warnings
  -Wextra           # and the less common ones
  -Wshadow          # a local hiding a member is a bug waiting to happen in handler code
  -Wfloat-conversion  # every float-to-int conversion must be spelled out and guarded
)

if(PZ_SANITIZE)
  # GCC's 'undefined' leaves the floating-point checks out; name them.
  set(PZ_SANITIZERS "address,undefined,float-cast-overflow,float-divide-by-zero")
  target_compile_options(project_options INTERFACE
    -fsanitize=${PZ_SANITIZERS} -fno-sanitize-recover=undefined,float-cast-overflow,float-divide-by-zero
    -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=${PZ_SANITIZERS})
endif()
