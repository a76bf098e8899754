/*
 * Holds the fixed table that pairs controller types with functions that make them.
 * CreateInstancesOfType walks it from the top, skips the excluded types, makes each remaining
 * entry and keeps those that cast to the requested type, so the row order is the order callers
 * receive.
 */
#include "web3/ControllerRegistry.h"

#include "web3/OmnaraAnalyticsController.h"
#include "web3/OmnaraAnalyticsWaitController.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OmnaraNorvoBridgeController.h"
#include "web3/OmnaraRemoteController.h"
#include "web3/OmnaraWalletCheckController.h"

namespace omnara {
namespace {

// T needs a default constructor and must convert to IController; a class that breaks either rule
// fails to compile in the table.
template <class T>
std::shared_ptr<IController> Make() {
    return std::make_shared<T>();
}

}  // namespace

// Built once, on the first call; later calls return the same vector.
const std::vector<ControllerRegistry::Entry>& ControllerRegistry::Entries() {
    // Analytics first, then the NFT refresh, the bridge, the data store, the analytics wait, the
    // gate, the wallet-app check.
    static const std::vector<Entry> entries{
        {typeid(OmnaraAnalyticsController), &Make<OmnaraAnalyticsController>},
        {typeid(OmnaraCallsController), &Make<OmnaraCallsController>},
        {typeid(OmnaraNorvoBridgeController), &Make<OmnaraNorvoBridgeController>},
        {typeid(OmnaraDataController), &Make<OmnaraDataController>},
        {typeid(OmnaraAnalyticsWaitController), &Make<OmnaraAnalyticsWaitController>},
        {typeid(OmnaraRemoteController), &Make<OmnaraRemoteController>},
        {typeid(OmnaraWalletCheckController), &Make<OmnaraWalletCheckController>},
    };
    return entries;
}

}  // namespace omnara
