// Every sound of the game, by asset path: the notes of the one voice that make
// it. All come from one scale and one voice so that they sound like a set;
// the small ones (a button, a step of the ring, a tile picked up) are quieter
// than the news (a pair, a line, a rank). Sounds/PairTaken1 to 5 climb the
// scale with the length of a streak.

const soft = 0.42;   // peak of the sounds that report something
const small = 0.26;  // peak of the sounds that answer a touch
const faint = 0.09;  // peak of the one-button ring's step

const streak = ['C5', 'D5', 'E5', 'G5', 'A5'];

export const SOUNDS = [
  { path: 'Sounds/ButtonChosen.wav', seconds: 0.35, peak: small, notes: [{ note: 'G5', at: 0, ring: 0.09 }] },
  { path: 'Sounds/RingStep.wav', seconds: 0.18, peak: faint, notes: [{ note: 'A5', at: 0, ring: 0.04 }] },

  { path: 'Sounds/TileSelected.wav', seconds: 0.3, peak: small, notes: [{ note: 'E5', at: 0, ring: 0.08 }] },
  ...streak.map((top, i) => ({
    path: `Sounds/PairTaken${i + 1}.wav`,
    seconds: 0.75,
    peak: soft,
    notes: [{ note: i === 0 ? 'G4' : streak[i - 1], at: 0, velocity: 0.7, ring: 0.15 }, { note: top, at: 0.08, ring: 0.3 }],
  })),
  {
    path: 'Sounds/Mismatch.wav', seconds: 0.55, peak: small,
    notes: [{ note: 'E4', at: 0, ring: 0.12 }, { note: 'C4', at: 0.11, ring: 0.16 }],
  },
  {
    path: 'Sounds/BoardCleared.wav', seconds: 1.8, peak: soft,
    notes: [
      { note: 'C5', at: 0, velocity: 0.8 }, { note: 'E5', at: 0.12, velocity: 0.8 }, { note: 'G5', at: 0.24, velocity: 0.85 },
      { note: 'C6', at: 0.36, ring: 0.5 }, { note: 'G5', at: 0.36, velocity: 0.5, ring: 0.5 },
    ],
  },

  {
    path: 'Sounds/Hint.wav', seconds: 0.5, peak: small,
    notes: [{ note: 'G5', at: 0, velocity: 0.6, ring: 0.08 }, { note: 'C6', at: 0.09, velocity: 0.8, ring: 0.14 }],
  },
  {
    path: 'Sounds/Shuffle.wav', seconds: 0.55, peak: small,
    notes: [
      { note: 'E5', at: 0, velocity: 0.55, ring: 0.05 }, { note: 'C5', at: 0.05, velocity: 0.6, ring: 0.05 },
      { note: 'D5', at: 0.1, velocity: 0.65, ring: 0.05 }, { note: 'G4', at: 0.15, velocity: 0.7, ring: 0.06 },
      { note: 'C5', at: 0.2, ring: 0.12 },
    ],
  },

  { path: 'Sounds/CardTurned.wav', seconds: 0.3, peak: small, notes: [{ note: 'D5', at: 0, ring: 0.07 }] },
  {
    path: 'Sounds/SetFound.wav', seconds: 0.8, peak: soft,
    notes: [{ note: 'E5', at: 0, velocity: 0.75, ring: 0.15 }, { note: 'A5', at: 0.09, ring: 0.3 }],
  },
  {
    path: 'Sounds/MissTurnedBack.wav', seconds: 0.45, peak: small,
    notes: [{ note: 'D5', at: 0, ring: 0.08 }, { note: 'A4', at: 0.08, ring: 0.12 }],
  },
  {
    path: 'Sounds/Surprise.wav', seconds: 1, peak: soft,
    notes: [
      { note: 'G5', at: 0, velocity: 0.7, ring: 0.12 }, { note: 'A5', at: 0.07, velocity: 0.75, ring: 0.12 },
      { note: 'C6', at: 0.14, velocity: 0.8, ring: 0.15 }, { note: 'E6', at: 0.21, ring: 0.3 },
    ],
  },

  { path: 'Sounds/CardPlaced.wav', seconds: 0.3, peak: small, notes: [{ note: 'C5', at: 0, ring: 0.07 }] },
  {
    path: 'Sounds/LinePays.wav', seconds: 0.9, peak: soft,
    notes: [{ note: 'G4', at: 0, velocity: 0.7, ring: 0.15 }, { note: 'C5', at: 0.08, velocity: 0.8, ring: 0.15 }, { note: 'E5', at: 0.16, ring: 0.32 }],
  },
  {
    path: 'Sounds/Undo.wav', seconds: 0.45, peak: small,
    notes: [{ note: 'A4', at: 0, ring: 0.08 }, { note: 'E4', at: 0.08, ring: 0.12 }],
  },

  {
    path: 'Sounds/BuildingPlaced.wav', seconds: 0.9, peak: soft,
    notes: [{ note: 'C4', at: 0, velocity: 0.7, ring: 0.25 }, { note: 'G4', at: 0.1, ring: 0.3 }, { note: 'C5', at: 0.1, velocity: 0.45, ring: 0.3 }],
  },
  {
    path: 'Sounds/BuildingRemoved.wav', seconds: 0.7, peak: small,
    notes: [{ note: 'G4', at: 0, ring: 0.15 }, { note: 'C4', at: 0.1, ring: 0.22 }],
  },
  {
    path: 'Sounds/RankReached.wav', seconds: 2, peak: soft,
    notes: [
      { note: 'C5', at: 0, velocity: 0.75, ring: 0.25 }, { note: 'D5', at: 0.16, velocity: 0.75, ring: 0.25 },
      { note: 'E5', at: 0.32, velocity: 0.8, ring: 0.25 }, { note: 'G5', at: 0.48, velocity: 0.85, ring: 0.3 },
      { note: 'C6', at: 0.72, ring: 0.55 }, { note: 'E5', at: 0.72, velocity: 0.45, ring: 0.55 },
    ],
  },
  {
    path: 'Sounds/SeasonEnded.wav', seconds: 1.6, peak: soft,
    notes: [
      { note: 'A5', at: 0, velocity: 0.7, ring: 0.3 }, { note: 'G5', at: 0.2, velocity: 0.75, ring: 0.3 },
      { note: 'E5', at: 0.4, velocity: 0.8, ring: 0.35 }, { note: 'C5', at: 0.6, ring: 0.5 },
    ],
  },
];
