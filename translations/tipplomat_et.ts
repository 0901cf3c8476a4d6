<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ei ole kehtiv ujukomaarv</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Vigane ujukomatehe</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Ujukomaarvu jagamine nulliga</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Ujukomaarvu ületäitumine</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmi ikoon</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 on tasuta programm, mis näitab, kui kiiresti sa purju võiksid jääda.</translation>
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
        <translation>Sisesta oma kaal:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Sisesta joomise kestus:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>purjus</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>mälukaotus</translation>
    </message>
    <message>
        <source>death</source>
        <translation>surm</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Uus test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Sisesta pudeli alkoholisisaldus:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Sisesta, kui palju sa sellest pudelist jõid:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Arvuta</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Lisa &amp;pudel</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Teave</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Vere alkoholisisaldus</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Tulemus</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Sissesõidu keeld</translation>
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
        <translation>Võid sõita nii kaua, kui tahad, ilma mingite probleemideta. Aga pea meeles: veel üks pits ja ka sinu veres on liiga palju alkoholi. Sinu promillinäit on juba %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Auto juhtimiseks on sul juba liiga palju alkoholi veres. Aga rattaga saad ikka linna sõita ja edasi juua. Sinu promillinäit on juba %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Sa oled nüüd purjus: jäta auto ja ratas sinna, kus need on, ja mine jala koju või lase kainel sõbral end sõidutada. Sinu promillinäit on %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hei, sa ei saa teada, et nii palju jõid, sest sa ei mäleta enam, mis juhtus. Küllap jooksis sul film korralikult kokku. Sinu promillinäit on %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hei, ära mängi selle alkomeetriga. Kui sa nii palju jõid, peaksid sa nüüd surnud olema (pane tähele sõna „peaksid“). Sinu promillinäit on %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Ma arvan, et sa oled harjunud jooja ja sul on selles trenni. Sa tead, et nii purju jääda pole tervislik, nii et pea paar päeva pausi, enne kui jälle jood. Sinu promillinäit on %1.</translation>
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
        <translation>&amp;Proovi uuesti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulge</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Kõik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Abi</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Promillinäit %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. pudel</translation>
    </message>
</context>
</TS>
