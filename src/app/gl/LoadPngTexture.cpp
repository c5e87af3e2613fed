/*
 * Decodes an image file into four-channel pixels, copies them into a new texture and hands that to
 * the asset registry.
 */
#include <memory>

#include "app/gl/GlRenderer.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace app {

std::shared_ptr<platform::Texture> LoadPngTexture(platform::Assets& assets, const std::string& path,
                                                  const std::string& name) {
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA output whatever the file holds; channels receives the file's own
    // count and is not used for sizes.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        platform::Log::Error("Texture '" + name + "' not loaded from " + path + ": " +
                             stbi_failure_reason());
        return nullptr;
    }
    // Copied so the decoder's buffer can be released at once with its own function.
    std::vector<std::uint8_t> pixels(data, data + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    auto texture = std::make_shared<platform::Texture>(name, w, h);
    texture->SetPixels(w, h, std::move(pixels));
    return assets.Add<platform::Texture>(name, texture);
}

}  // namespace app
