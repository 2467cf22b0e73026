#pragma once

struct Texture;

// Decodes a texture's PNG file into its `decoded` pixels with SDL_image. Safe on any thread: the
// loads that run ahead of a level's first frame call it on worker threads. A file that cannot be
// read is left to the renderer, which reports it when the texture is first drawn.
void DecodePicture(Texture& texture);
