#pragma once
// One builder per game scene, each in the file of its scene's name.

namespace platform {
class Scene;
}

namespace content::scenes {

void BuildLoading(platform::Scene& scene);
void BuildGameMenu(platform::Scene& scene);
void BuildGame_Tutorial(platform::Scene& scene);
void BuildGame_1(platform::Scene& scene);
void BuildGame_2(platform::Scene& scene);
void BuildGame_3(platform::Scene& scene);
void BuildGame_4(platform::Scene& scene);
void BuildGame_5(platform::Scene& scene);
void BuildRig_Yard(platform::Scene& scene);

}  // namespace content::scenes
