#include "tournaments/install.h"

#include "engine/scene/scene.h"
#include "tournaments/spindrel_integration.h"

namespace fizzwick {

void InstallTournaments(App& app) {
    app.Components().Add<SpindrelIntegration>();
}

}  // namespace fizzwick
