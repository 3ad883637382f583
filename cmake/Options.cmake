set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

# Without contraction, float sums round alike on x86-64 and ARM64, and so tweens take the same number of steps.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

set(NUBREL_SANITIZERS "" CACHE STRING "A list for -fsanitize=, such as address,undefined")
if(NUBREL_SANITIZERS)
    add_compile_options(-fsanitize=${NUBREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${NUBREL_SANITIZERS})
endif()
