#include "run_loop.h"

#include <algorithm>

namespace nwsim::cli {

LoopResult run_loop(Machine &machine, Cycles limit, std::uint64_t hfclk, Pacer *pacer,
                    const HostPorts &ports) {
    const Cycles slice = std::max<Cycles>(1, hfclk / 100);
    for (;;) {
        const Cycles now = machine.cpu().cycles();
        const Cycles slice_end = limit - now > slice ? now + slice : limit;
        const RunOutcome outcome = machine.run(slice_end);
        if (outcome == RunOutcome::TimeLimit && slice_end < limit) {
            if (pacer != nullptr) {
                pacer->wait_for(slice_end);
            }
            ports.poll(0);
            continue;
        }
        if (outcome == RunOutcome::SleepForever && ports.may_deliver()) {
            ports.poll(-1);
            continue;
        }
        return {LoopResult::End::Program, outcome};
    }
}

}  // namespace nwsim::cli
