#pragma once

class Playthrough;

/// Plays the village's story from its present index, with Bobo anywhere west of his next task, until Eli is gone.
void PlayTheVillage(Playthrough& play);
