/*
 * Registers the mark with the director when made and removes it when destroyed, but only from a
 * director of the same generation.
 */
#include "kite/scene/ResumeMark.h"

#include "kite/scene/Director.h"

namespace kite {

ResumeMark::ResumeMark(Object* target) : target_(target) {
    Director* d = Director::getInstance();
    generation_ = d->generation();
    d->addResumeMark(this);
}

ResumeMark::~ResumeMark() {
    Director* d = Director::existing();
    if (d && d->generation() == generation_) d->removeResumeMark(this);
}

}  // namespace kite
