// The two questions that every candidate's story asks, and what their answers do.
#pragma once

#include "eventtext/page.h"

namespace furrow {

constexpr int datingRingCost = 5000, weddingRingCost = 10000;

// The branch that holds the replies to a candidate's proposal.
constexpr std::array<int, candidates.size()> proposalReplies{58, 89, 141, 185, 226, 267, 292, 334, 379, 423};

// The question must name the price of the ring. The refusal goes on at `refusalPage` of the next branch.
Page confession(Villager candidate, const char* question, int refusalPage, const char* yes = "Yes, I will.");
Page proposal(Villager candidate, const char* question, int refusalPage);

// The last page of each reply to a proposal: on to the wedding, or straight to the scene's end.
Page engaged(Villager candidate, Page lastWords);
Page refused(Page lastWords);

// The crowd counts down to the New Year, in the same words whoever the partner is.
Page countdown();

}  // namespace furrow
