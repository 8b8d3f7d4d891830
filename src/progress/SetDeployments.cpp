/*
 * Registers the component and its one bindable method, whose body is empty.
 */
#include "progress/SetDeployments.h"

namespace hivebreak {

HB_COMPONENT(SetDeployments);

void SetDeployments::describe(engine::ClassBuilder<SetDeployments>& c) {
    c.method("ChangeDeploymentsText", &SetDeployments::ChangeDeploymentsText);
}

} // namespace hivebreak
