<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 est un logiciel gratuit qui te montre à quelle vitesse tu pourrais être ivre.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Indique ton poids&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Indique la durée de consommation&#xa0;:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>ivre</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>trous noirs</translation>
    </message>
    <message>
        <source>death</source>
        <translation>mort</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Nouveau test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Indique le degré d’alcool de la bouteille&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Indique combien tu as bu de cette bouteille&#xa0;:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>litre(s)</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alcoolémie</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Sens interdit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Tu peux conduire autant que tu veux, sans aucun problème. Mais attention&#xa0;: un verre de plus et toi aussi, tu auras trop d’alcool dans le sang. Tu as déjà %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Tu as déjà trop d’alcool dans le sang pour conduire une voiture. Mais tu peux encore prendre ton vélo pour aller en ville boire un coup. Tu as déjà %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Là, tu es ivre&#xa0;: laisse la voiture et le vélo où ils sont, et rentre chez toi à pied ou fais-toi raccompagner par un ami sobre. Tu as %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hé, tu ne peux pas savoir que tu as bu autant, puisque tu ne te souviens plus de rien. Tu as dû avoir un sacré trou noir. Tu as %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hé, ne joue pas avec cet alcootest. Avec tout ça, tu devrais être mort à l’heure qu’il est (note bien le «&#xa0;devrais&#xa0;»). Tu as %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Je crois que tu bois souvent et que tu as de l’entraînement. Tu sais que ce n’est pas sain d’être aussi ivre&#xa0;: fais une pause de quelques jours avant de retoucher à la bouteille. Tu as %1&#xa0;g/⁠l.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Alcoolémie en grammes par litre&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Bouteille %1</translation>
    </message>
</context>
</TS>
