#pragma once

#include "engine/host.h"

#include <unordered_map>

namespace brackenfold {

/// The files of one folder. A picture's size comes from its header, so a game that is never drawn decodes nothing.
class DiskAssets final : public Assets {
public:
    DiskAssets(std::filesystem::path folder, Log& log) : folder(std::move(folder)), log(log) {}

    const Picture& picture(const std::string& name) override;
    std::filesystem::path path(const std::string& name) const override { return folder / name; }

    void reportUnreadable(const std::string& name) { log.warn("cannot read the asset " + name); }

private:
    std::filesystem::path folder;
    Log& log;
    std::unordered_map<std::string, Picture> pictures;
};

} // namespace brackenfold
