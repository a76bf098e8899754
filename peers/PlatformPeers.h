#pragma once

namespace peers {

class ThriftEndpoint;

// The answers of the two platform services as their tests script them: every call succeeds.
// The publisher service logs in (a new player, a batch size of 10 events), takes every event
// batch, needs no consent and takes data requests.
void ScriptPublisherService(ThriftEndpoint& endpoint);
// The web3 service logs in the same way, takes every event batch, gives a wallet no tokens and
// every NFT a rewarding window of an hour.
void ScriptWeb3Service(ThriftEndpoint& endpoint);

}  // namespace peers
