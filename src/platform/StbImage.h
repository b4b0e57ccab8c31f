#pragma once

// The image readers and writers of stb, as this core compiles them (StbImage.cpp holds their
// implementation): JPEG and PNG only, from memory only, and without SIMD, so that the same
// bytes decode to the same pixels on every processor and in WebAssembly.
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_SIMD
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 20000
#define STBI_WRITE_NO_STDIO

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
