/// Dresses a view for `GameManager::weather`: the fog, and what is seen behind everything.
#pragma once

namespace zv {

class Camera;

void applyWeather(Camera& view);

} // namespace zv
