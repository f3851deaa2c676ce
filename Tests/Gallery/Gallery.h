#pragma once

#include "Engine/Platform/SystemLanguage.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {

/// A language by the key that it has in `Content/Texts`.
ENGINE_ENUM_CLASS(Tongue, jp, en, fr, cn_sm, cn_tr)

/// A tour of the game that measures whatever it shows. `Tools/gallery` runs the same tour and has it take pictures.
class Tour : public Play {
protected:
    /// Unless `Tools/gallery` asks for another language.
    explicit Tour(Tongue tongue = Tongue::en);
    ~Tour() override;

    /// Lets the screen settle, measures it and, when pictures are wanted, takes one.
    void look(std::string_view name, float settlingSeconds = 0.3F);

private:
    engine::SystemLanguage language;
    std::filesystem::path pictureFolder;  ///< Empty when no pictures are wanted.
};

/// For tours that are made in each of the five languages: `TEST_P(Gallery, …)`.
class Gallery : public Tour, public testing::WithParamInterface<Tongue> {
protected:
    Gallery() : Tour(GetParam()) {}
};

}  // namespace Kelvara::tolvane
